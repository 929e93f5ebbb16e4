<?php
$x = 'lima gamma foxtrot';
$x .= 'india kilo juliet lima echo echo golf';
$x .= 'echo india kilo golf juliet alpha lima gamma';
$x .= 'kilo delta beta golf delta kilo alpha kilo gamma lima foxtrot';
$x .= 'lima hotel alpha foxtrot delta india';
echo strlen($x);
