<?php
$x = 'juliet alpha gamma hotel gamma gamma golf';
$x .= 'golf echo gamma foxtrot beta echo beta';
$x .= 'delta gamma juliet golf gamma beta foxtrot hotel hotel';
echo strlen($x);
