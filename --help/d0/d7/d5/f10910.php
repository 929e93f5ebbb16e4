<?php
$x = 'hotel juliet foxtrot alpha delta golf foxtrot gamma echo echo india lima';
$x .= 'lima gamma lima golf alpha foxtrot alpha';
$x .= 'beta india golf kilo alpha';
echo strlen($x);
