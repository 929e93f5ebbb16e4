<?php
$x = 'india juliet delta alpha foxtrot beta foxtrot juliet gamma echo juliet gamma';
$x .= 'echo foxtrot kilo';
$x .= 'echo juliet juliet foxtrot lima golf lima juliet beta beta india';
echo strlen($x);
