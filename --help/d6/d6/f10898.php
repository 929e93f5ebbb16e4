<?php
$x = 'foxtrot beta gamma';
$x .= 'alpha alpha lima gamma';
echo strlen($x);
