<?php
$x = 'gamma lima foxtrot india alpha india delta juliet golf';
$x .= 'juliet india gamma echo echo india lima alpha';
$x .= 'kilo echo echo delta gamma';
$x .= 'kilo echo alpha hotel gamma beta hotel india kilo beta india';
$x .= 'delta foxtrot foxtrot foxtrot alpha foxtrot juliet golf beta golf hotel golf';
$x .= 'beta beta hotel india foxtrot alpha echo juliet';
$x .= 'echo alpha juliet gamma india foxtrot lima lima foxtrot beta echo gamma';
$x .= 'juliet golf hotel foxtrot india golf foxtrot';
$x .= 'alpha alpha foxtrot alpha';
$x .= 'juliet lima hotel kilo alpha hotel gamma india juliet delta';
$x .= 'hotel alpha lima lima gamma';
$x .= 'india foxtrot india foxtrot golf golf alpha india alpha india foxtrot beta';
echo strlen($x);
