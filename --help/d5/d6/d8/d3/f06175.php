<?php
$x = 'delta golf beta juliet echo';
$x .= 'foxtrot delta beta';
$x .= 'delta foxtrot alpha gamma india';
echo strlen($x);
