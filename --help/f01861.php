<?php
$x = 'golf golf beta';
$x .= 'alpha echo gamma golf india alpha';
echo strlen($x);
