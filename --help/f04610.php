<?php
$x = 'echo lima gamma kilo alpha gamma beta delta lima gamma';
$x .= 'beta golf kilo juliet lima beta beta kilo kilo';
echo strlen($x);
