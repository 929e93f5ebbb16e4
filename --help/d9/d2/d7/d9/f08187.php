<?php
$x = 'beta foxtrot india india';
$x .= 'golf kilo delta foxtrot alpha juliet';
$x .= 'alpha lima foxtrot hotel foxtrot alpha juliet foxtrot echo echo alpha beta';
echo strlen($x);
