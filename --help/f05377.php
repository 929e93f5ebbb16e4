<?php
$x = 'delta alpha echo';
$x .= 'india golf echo gamma india gamma';
echo strlen($x);
