<?php
$x = 'beta india alpha gamma hotel';
$x .= 'golf golf india beta golf juliet hotel';
$x .= 'delta echo beta alpha india foxtrot alpha india gamma hotel lima';
$x .= 'gamma delta lima foxtrot beta kilo golf';
$x .= 'echo india india kilo hotel beta india foxtrot delta beta hotel';
$x .= 'india echo kilo delta alpha foxtrot lima';
echo strlen($x);
