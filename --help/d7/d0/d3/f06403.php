<?php
$x = 'india alpha alpha lima foxtrot lima juliet gamma foxtrot alpha beta kilo';
$x .= 'lima alpha foxtrot';
echo strlen($x);
