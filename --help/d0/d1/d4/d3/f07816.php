<?php
$x = 'gamma echo delta hotel hotel alpha foxtrot gamma delta foxtrot kilo kilo';
$x .= 'beta delta kilo india delta echo';
echo strlen($x);
