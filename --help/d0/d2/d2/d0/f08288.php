<?php
$x = 'hotel india delta foxtrot kilo alpha alpha golf lima india';
$x .= 'gamma lima gamma alpha echo delta';
$x .= 'lima juliet delta echo echo juliet foxtrot golf gamma';
echo strlen($x);
