<?php
$x = 'lima echo alpha delta foxtrot alpha alpha foxtrot golf lima';
$x .= 'echo india beta hotel lima alpha hotel';
$x .= 'delta lima gamma gamma hotel hotel delta india juliet juliet beta';
$x .= 'india india kilo gamma india hotel';
$x .= 'juliet lima foxtrot lima hotel delta delta alpha hotel alpha';
$x .= 'lima juliet juliet foxtrot beta golf lima golf india beta echo foxtrot';
echo strlen($x);
