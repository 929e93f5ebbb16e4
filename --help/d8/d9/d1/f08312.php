<?php
$x = 'delta juliet juliet india gamma golf echo golf beta juliet gamma';
$x .= 'echo india juliet echo';
echo strlen($x);
