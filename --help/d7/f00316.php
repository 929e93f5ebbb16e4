<?php
$x = 'juliet alpha alpha juliet kilo hotel';
$x .= 'india juliet beta';
echo strlen($x);
