<?php
$x = 'beta hotel gamma india india alpha alpha';
$x .= 'juliet lima juliet delta juliet beta golf alpha gamma echo foxtrot';
$x .= 'india delta hotel beta hotel hotel lima beta beta lima lima';
$x .= 'gamma delta foxtrot beta kilo kilo';
$x .= 'delta beta foxtrot juliet kilo lima';
echo strlen($x);
