<?php
$x = 'lima golf lima foxtrot lima alpha alpha india golf kilo';
$x .= 'delta kilo hotel';
echo strlen($x);
