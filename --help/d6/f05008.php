<?php
$x = 'golf delta beta foxtrot beta india kilo foxtrot hotel india';
$x .= 'lima gamma lima foxtrot';
$x .= 'foxtrot alpha kilo golf gamma lima golf foxtrot beta';
$x .= 'alpha alpha hotel juliet juliet';
echo strlen($x);
