"""Makes every battle atlas and skeleton: run with Debian's /usr/bin/python3 (python3-pil) from
anywhere; the outputs under assets/GameMain/Res/ are committed.

  /usr/bin/python3 tools/art/battle_art.py
"""
import battle_backgrounds
import battle_bricks
import battle_effects
import battle_skeletons
import battle_units

if __name__ == "__main__":
    idle = battle_units.build()
    battle_effects.build()
    battle_backgrounds.build(idle)
    battle_bricks.build()
    battle_skeletons.build()
