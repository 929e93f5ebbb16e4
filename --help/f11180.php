<?php
$x = 'alpha delta golf gamma echo alpha echo kilo alpha beta kilo';
$x .= 'gamma foxtrot kilo hotel kilo golf delta kilo echo hotel';
echo strlen($x);
