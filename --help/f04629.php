<?php
$x = 'echo foxtrot lima lima hotel delta beta alpha foxtrot beta alpha india';
$x .= 'echo kilo india golf gamma alpha golf beta kilo';
$x .= 'alpha delta delta';
$x .= 'delta india beta kilo foxtrot beta';
$x .= 'beta foxtrot foxtrot hotel hotel lima gamma';
$x .= 'gamma alpha delta juliet foxtrot';
echo strlen($x);
