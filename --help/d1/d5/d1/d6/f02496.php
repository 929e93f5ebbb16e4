<?php
$x = 'beta lima delta beta gamma kilo golf gamma echo';
$x .= 'hotel juliet beta';
$x .= 'delta beta beta hotel beta india india juliet kilo juliet lima';
$x .= 'juliet delta beta golf echo juliet kilo gamma india india juliet';
echo strlen($x);
