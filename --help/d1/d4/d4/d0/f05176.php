<?php
$x = 'lima foxtrot india';
$x .= 'gamma foxtrot beta delta beta golf';
$x .= 'juliet beta gamma';
$x .= 'foxtrot india delta delta lima hotel golf';
$x .= 'kilo alpha alpha india beta lima';
echo strlen($x);
