<?php
$x = 'beta lima alpha echo alpha gamma india hotel';
$x .= 'beta gamma lima india';
echo strlen($x);
