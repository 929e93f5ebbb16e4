<?php
$x = 'gamma foxtrot alpha lima hotel gamma echo golf foxtrot echo foxtrot';
$x .= 'foxtrot golf gamma';
echo strlen($x);
