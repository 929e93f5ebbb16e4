<?php
$x = 'kilo juliet lima foxtrot kilo gamma delta delta gamma gamma';
$x .= 'foxtrot delta gamma alpha golf kilo kilo delta beta';
echo strlen($x);
