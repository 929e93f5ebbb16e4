<?php
$x = 'lima india gamma';
$x .= 'beta alpha hotel lima echo india echo hotel';
$x .= 'hotel hotel golf delta beta hotel gamma gamma juliet';
$x .= 'delta echo echo delta';
$x .= 'hotel echo juliet lima india alpha beta beta gamma echo hotel echo';
echo strlen($x);
