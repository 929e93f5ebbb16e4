<?php
$x = 'delta india kilo golf alpha gamma hotel beta foxtrot';
$x .= 'india beta hotel';
$x .= 'hotel foxtrot golf kilo delta';
$x .= 'delta hotel delta beta beta delta india alpha golf gamma lima alpha';
$x .= 'lima echo delta golf';
$x .= 'echo india foxtrot';
$x .= 'foxtrot delta juliet echo';
$x .= 'juliet kilo juliet gamma beta gamma delta foxtrot';
$x .= 'gamma kilo delta foxtrot';
$x .= 'delta beta juliet juliet india foxtrot kilo golf golf lima golf';
$x .= 'echo gamma india juliet golf lima juliet beta';
$x .= 'golf kilo india kilo golf lima india hotel golf alpha foxtrot';
echo strlen($x);
