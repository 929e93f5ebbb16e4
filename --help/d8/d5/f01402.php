<?php
$x = 'golf kilo alpha';
$x .= 'juliet alpha foxtrot echo kilo lima juliet foxtrot kilo india';
$x .= 'alpha delta delta echo';
$x .= 'kilo juliet foxtrot beta echo';
$x .= 'echo golf foxtrot beta india golf gamma kilo delta lima golf';
$x .= 'juliet gamma hotel juliet';
echo strlen($x);
