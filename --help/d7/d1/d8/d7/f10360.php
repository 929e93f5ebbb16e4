<?php
$x = 'alpha juliet gamma golf echo gamma delta';
$x .= 'gamma delta gamma foxtrot lima juliet echo';
$x .= 'juliet echo india beta alpha hotel';
$x .= 'lima lima juliet alpha gamma foxtrot lima foxtrot';
$x .= 'juliet golf hotel delta kilo golf';
$x .= 'india golf foxtrot echo india';
$x .= 'foxtrot lima lima echo hotel alpha alpha india lima gamma foxtrot india';
echo strlen($x);
