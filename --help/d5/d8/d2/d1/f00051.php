<?php
$x = 'foxtrot beta kilo golf golf golf';
$x .= 'india alpha golf gamma gamma alpha lima';
echo strlen($x);
