<?php $d = base64_decode($blob); echo strlen($d);
