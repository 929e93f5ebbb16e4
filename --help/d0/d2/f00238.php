<?php
$x = 'hotel foxtrot india india lima delta hotel golf echo kilo foxtrot';
$x .= 'echo hotel hotel';
$x .= 'foxtrot echo kilo hotel echo echo india foxtrot';
$x .= 'gamma golf golf gamma foxtrot gamma gamma';
echo strlen($x);
