<?php
$x = 'alpha hotel alpha gamma kilo';
$x .= 'echo india beta delta alpha delta kilo alpha gamma beta lima';
$x .= 'kilo alpha foxtrot foxtrot foxtrot hotel';
echo strlen($x);
