<?php
$x = 'india india hotel gamma india kilo lima beta hotel hotel foxtrot beta';
$x .= 'delta beta lima foxtrot juliet delta';
$x .= 'foxtrot foxtrot juliet juliet gamma foxtrot';
$x .= 'india hotel juliet golf india foxtrot';
$x .= 'gamma delta beta hotel golf gamma foxtrot alpha';
$x .= 'alpha india golf beta india alpha kilo gamma foxtrot lima';
$x .= 'gamma foxtrot india echo alpha gamma beta echo';
echo strlen($x);
