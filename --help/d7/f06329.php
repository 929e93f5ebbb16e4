<?php
$x = 'lima hotel kilo delta lima kilo';
$x .= 'juliet beta echo kilo golf lima golf kilo';
$x .= 'lima echo beta beta delta echo india india kilo india foxtrot golf';
$x .= 'foxtrot alpha beta';
$x .= 'golf juliet gamma lima';
$x .= 'juliet gamma delta lima lima hotel delta golf foxtrot kilo';
$x .= 'lima gamma delta india india golf golf juliet beta';
$x .= 'echo kilo delta lima delta alpha';
$x .= 'golf golf hotel kilo hotel delta';
$x .= 'foxtrot lima delta golf';
$x .= 'alpha golf foxtrot alpha india kilo gamma hotel india india';
$x .= 'hotel delta india golf juliet gamma gamma lima foxtrot kilo delta alpha';
$x .= 'beta echo hotel echo hotel delta delta gamma kilo lima hotel echo';
$x .= 'kilo delta lima golf gamma';
$x .= 'hotel juliet beta';
$x .= 'beta india beta alpha alpha foxtrot';
$x .= 'echo delta hotel alpha hotel kilo delta echo india golf hotel';
echo strlen($x);
