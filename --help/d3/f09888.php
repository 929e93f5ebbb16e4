<?php
$x = 'beta hotel echo alpha lima india lima foxtrot beta kilo';
$x .= 'delta beta juliet lima kilo alpha';
echo strlen($x);
