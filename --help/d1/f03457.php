<?php
$x = 'echo kilo beta gamma lima';
$x .= 'beta echo gamma foxtrot alpha foxtrot foxtrot lima juliet';
$x .= 'hotel beta lima juliet alpha delta india india kilo echo kilo';
echo strlen($x);
