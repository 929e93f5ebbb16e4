<?php
$x = 'gamma lima juliet beta echo gamma foxtrot alpha lima beta';
$x .= 'juliet kilo echo gamma india alpha lima gamma beta lima echo kilo';
$x .= 'india india gamma kilo delta delta foxtrot juliet lima juliet';
echo strlen($x);
