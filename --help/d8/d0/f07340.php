<?php
$x = 'juliet kilo gamma kilo';
$x .= 'echo hotel delta india hotel lima foxtrot echo';
$x .= 'delta alpha delta gamma india';
$x .= 'beta hotel echo kilo foxtrot gamma';
$x .= 'hotel hotel hotel gamma foxtrot foxtrot lima echo foxtrot golf golf gamma';
$x .= 'foxtrot gamma lima golf beta juliet gamma juliet kilo beta alpha india';
$x .= 'juliet gamma beta foxtrot foxtrot lima delta alpha gamma hotel';
$x .= 'hotel delta india alpha foxtrot golf golf';
echo strlen($x);
