<?php
$x = 'kilo foxtrot hotel gamma golf delta beta';
$x .= 'delta india juliet juliet kilo foxtrot';
$x .= 'alpha gamma lima gamma juliet gamma india kilo alpha';
$x .= 'gamma hotel lima';
$x .= 'kilo alpha juliet kilo';
$x .= 'juliet lima delta delta hotel echo india alpha delta';
echo strlen($x);
