<?php
$x = 'echo india gamma echo';
$x .= 'echo beta kilo alpha gamma lima hotel alpha india';
$x .= 'golf kilo delta lima gamma echo juliet lima';
$x .= 'alpha delta beta beta hotel hotel golf kilo lima lima';
$x .= 'hotel india golf golf golf gamma';
echo strlen($x);
