<?php
$x = 'juliet juliet beta foxtrot';
$x .= 'alpha delta gamma alpha foxtrot lima echo foxtrot kilo foxtrot hotel';
$x .= 'kilo gamma juliet';
$x .= 'juliet kilo hotel hotel';
echo strlen($x);
