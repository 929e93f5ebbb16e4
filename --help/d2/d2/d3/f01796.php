<?php
$x = 'gamma hotel hotel beta kilo kilo foxtrot kilo';
$x .= 'delta delta alpha lima';
echo strlen($x);
