<?php
$x = 'beta echo echo gamma echo juliet lima foxtrot alpha gamma kilo';
$x .= 'india kilo lima alpha hotel kilo gamma india india juliet kilo';
echo strlen($x);
