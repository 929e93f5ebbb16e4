<?php
$x = 'beta golf lima delta kilo echo kilo';
$x .= 'india gamma india golf echo kilo golf hotel echo';
echo strlen($x);
