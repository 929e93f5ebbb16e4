<?php
$x = 'lima beta foxtrot foxtrot echo';
$x .= 'beta delta foxtrot delta foxtrot';
echo strlen($x);
