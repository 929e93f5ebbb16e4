<?php
$x = 'beta lima foxtrot india';
$x .= 'india delta delta hotel golf gamma';
echo strlen($x);
