<?php
$x = 'foxtrot hotel beta';
$x .= 'beta india foxtrot india juliet foxtrot foxtrot beta echo kilo hotel lima';
$x .= 'delta beta gamma beta foxtrot hotel hotel lima';
echo strlen($x);
