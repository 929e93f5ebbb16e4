<?php
$x = 'echo echo echo gamma delta alpha gamma beta lima foxtrot lima';
$x .= 'india india foxtrot alpha hotel hotel alpha echo foxtrot golf delta foxtrot';
$x .= 'juliet beta delta juliet juliet';
$x .= 'beta hotel alpha delta kilo gamma india';
$x .= 'india lima golf golf juliet echo india lima kilo beta alpha foxtrot';
$x .= 'kilo kilo delta golf';
$x .= 'india foxtrot hotel delta gamma echo lima delta beta india';
$x .= 'india kilo juliet beta';
$x .= 'alpha foxtrot juliet delta';
$x .= 'golf alpha beta';
$x .= 'echo delta kilo india kilo lima foxtrot alpha juliet echo';
$x .= 'golf juliet beta lima hotel foxtrot hotel kilo beta lima';
$x .= 'india india echo kilo golf alpha hotel india';
echo strlen($x);
