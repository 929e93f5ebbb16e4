<?php x: $a = [$a]; goto x;
